#pragma once
// Prints its event line each time its object is shown (a panel opening), for scripted runs.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace content {

class OpenEvent : public engine::Component {
public:
    explicit OpenEvent(std::string line) : line_(std::move(line)) {}
    void onEnable() override { engine::events::emit(line_); }
    const std::string& line() const { return line_; }

private:
    std::string line_;
};

}  // namespace content

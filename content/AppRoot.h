#pragma once
// The objects built once per run, before the first scene that needs them: the root object (and,
// later, the services that live as long as it). The loading scene builds them at start-up; a scene
// started directly, and the in-process fixtures, call this first. Built objects survive every load;
// a second call builds nothing new.
namespace content {

// Name of the start-up scene that builds these objects itself.
inline constexpr const char* kLoadingScene = "Loading";

void buildAppRoot();

}  // namespace content

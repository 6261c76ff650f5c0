#pragma once
// The once-per-run service objects: the analytics front (kept across scene loads) and the
// notification planner (plans when it is made).
namespace content {

// Builds them unless this run has them already; returns whether it did.
bool buildServices();

}  // namespace content

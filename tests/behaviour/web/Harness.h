#pragma once

#include <emscripten/val.h>
#include <string>

// The page's line to harness.py, which runs the test program in the browser and gives it real
// input. Each call sleeps, the program's stack set aside by Asyncify, while the browser handles
// the input and whatever the page does about it.
namespace harness {

// Runs DevTools protocol commands, given as an array of {method, params}, one after another and
// returns once the page has handled them; answers the harness's complaint, empty when none.
std::string run(const emscripten::val& commands);
// Lets the page run what it has queued.
void settle();
// Two of the page's frames have come: what a resize of the viewport set off has run.
void awaitFrames();
// Tells the harness the program's exit status; its output goes with it.
void end(int status);

} // namespace harness

/*
 * Lets C++ call the asynchronous functions of the page's velkcalcHarness object as if they were
 * blocking. The EM_ASYNC_JS functions suspend the program until their JavaScript has finished,
 * while end goes through a plain EM_JS call that awaits nothing.
 */
#include "Harness.h"

#include <cstdlib>
#include <emscripten.h>

namespace {

// harness.js answers {results} or {error}.
EM_ASYNC_JS(char*, runCommands, (const char* commands), {
    const reply = await velkcalcHarness.act(JSON.parse(UTF8ToString(commands)));
    return allocateUTF8(reply.error || "");
});

EM_ASYNC_JS(void, settlePage, (), { await velkcalcHarness.settle(); });

EM_ASYNC_JS(void, awaitTwoFrames, (), {
    for (let i = 0; i < 2; ++i)
        await new Promise(requestAnimationFrame);
});

EM_JS(void, endRun, (int status), { velkcalcHarness.end(status); });

} // namespace

namespace harness {

std::string run(const emscripten::val& commands) {
    const std::string json =
        emscripten::val::global("JSON").call<std::string>("stringify", commands);
    char* complaint = runCommands(json.c_str());
    std::string answer(complaint);
    // allocateUTF8 placed the string on the program's heap, so it is freed once `answer` holds a
    // copy.
    std::free(complaint);
    return answer;
}

void settle() {
    settlePage();
}

void awaitFrames() {
    awaitTwoFrames();
}

void end(int status) {
    endRun(status);
}

} // namespace harness

#pragma once

// What the browser engine needs of the process before it starts. Main thread.
namespace WebEngineProcess {

// Call before the engine's module loads (WebEngineModule does); main() calls it too, so that
// every child of the program sees the same environment. Running as root, Chromium refuses to
// start with its sandbox, so the sandbox is switched off then, and only then. A small or read-only /dev/shm makes pages fail silently, so shared
// memory goes to /tmp in that case. Idempotent; settings already in the environment win.
void prepare();

}

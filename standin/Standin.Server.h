// The HTTP side: cpp-httplib, static files, test hooks and the dispatch into the route table.
#pragma once

#include "Standin.App.h"

namespace standin {

// Binds 127.0.0.1:port, prints "listening on 127.0.0.1:PORT" and serves until SIGINT/SIGTERM.
// Returns the process exit code.
int runServer(App& app);

}  // namespace standin

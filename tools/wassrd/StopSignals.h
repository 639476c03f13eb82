#pragma once

// How the service is told to stop: SIGTERM or SIGINT on Linux, Ctrl+C or
// Ctrl+Break (or the console closing) on Windows.

// Before any thread starts: every thread leaves the stop to WaitForStop, and
// a client that hangs up mid-reply must not end the service.
void PrepareForStop();
// Returns once the service is asked to stop.
void WaitForStop();

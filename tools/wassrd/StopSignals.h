#pragma once

// How the service is told to stop: SIGTERM or SIGINT on Linux; on Windows,
// which has no signal one program sends another, Ctrl+C, Ctrl+Break, the
// console closing, or the end of its standard input (how a parent program
// that started it asks).

// Before any thread starts: every thread leaves the stop to WaitForStop, and
// a client that hangs up mid-reply must not end the service.
void PrepareForStop();
// Returns once the service is asked to stop.
void WaitForStop();

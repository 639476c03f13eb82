#pragma once

#include "HttpRequest.h"

// The exchange through the platform's TLS, for https:// addresses and
// proxies named by one: libcurl on Linux, loaded by the first call; Qt
// Network with the system's TLS (Schannel) on Windows. Same deadlines, body
// caps, stop flag, preemptive basic authentication and proxy settings as the
// socket transport; redirects are not followed. Throws THttpError as
// THttpClient does.
THttpResponse SecureTransfer(const THttpRequest& request);

// Releases what the first secure exchange set up; at the end of the program.
void SecureTransferCleanup();

// Prints a fresh xdg-activation token of the compositor in WAYLAND_DISPLAY,
// the way a launcher gets one for the program it starts.
#include <stdio.h>
#include <string.h>

#include <wayland-client.h>

#include "xdg-activation-v1-client-protocol.h"

// Set by Global when the registry announces the activation global; it stays null if the compositor
// never does.
static struct xdg_activation_v1* activation;
// Done copies the token here; snprintf cuts it to 511 bytes and always ends it with a zero.
static char token[512];
static int received;

static void Global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                   uint32_t version) {
    (void)data;
    (void)version;
    // Binds at version 1 whatever version the compositor offers.
    if (strcmp(interface, xdg_activation_v1_interface.name) == 0)
        activation = wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1);
}

static void GlobalRemove(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static void Done(void* data, struct xdg_activation_token_v1* request, const char* value) {
    (void)data;
    (void)request;
    // The "%s" format keeps a percent sign in the token from being read as a conversion.
    snprintf(token, sizeof token, "%s", value);
    received = 1;
}

static const struct wl_registry_listener RegistryListener = {Global, GlobalRemove};
static const struct xdg_activation_token_v1_listener TokenListener = {Done};

int main(void) {
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fputs("no Wayland display\n", stderr);
        return 1;
    }
    wl_registry_add_listener(wl_display_get_registry(display), &RegistryListener, NULL);
    // One roundtrip delivers the globals announced so far, so activation is set by the check below
    // if the compositor has the interface.
    wl_display_roundtrip(display);
    if (!activation) {
        fputs("the compositor has no xdg_activation_v1\n", stderr);
        return 1;
    }
    struct xdg_activation_token_v1* request = xdg_activation_v1_get_activation_token(activation);
    xdg_activation_token_v1_add_listener(request, &TokenListener, NULL);
    xdg_activation_token_v1_commit(request);
    // Dispatches until Done has run or the connection fails with -1; on failure nothing is printed
    // and the exit status is 1.
    while (!received && wl_display_dispatch(display) != -1) {
    }
    if (received)
        puts(token);
    wl_display_disconnect(display);
    return received ? 0 : 1;
}

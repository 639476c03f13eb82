#pragma once

// True on a native Wayland session. There a program cannot read or set its
// window's position, cannot learn that the window was minimised, cannot keep
// it above the others, and needs the desktop's activation token to bring it
// forward.
bool IsWaylandSession();

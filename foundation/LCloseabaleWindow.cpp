/*
 * Lets the base class finish deactivating, then closes the window.
 */
#include "foundation/LCloseabaleWindow.h"

void LCloseabaleWindow::DeactivateSelf() {
  Window::DeactivateSelf();
  DoClose();
}

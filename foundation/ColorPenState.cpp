/*
 * Saves the current port's drawing state and puts it back. Saving allocates two pixel patterns
 * that the state then owns, so each save needs one dispose, made directly or through the restore's
 * flag.
 */
#include "foundation/ColorPenState.h"

void GetColorAndPenState(TColorPenState* state) {
  GrafPtr port;
  GetPort(&port);
  state->penPixPat = NewPixPat();
  state->backPixPat = NewPixPat();
  GetForeColor(&state->foreColor);
  GetBackColor(&state->backColor);
  if (port && state->penPixPat) GetPortPenPixPat(port, state->penPixPat);
  if (port && state->backPixPat) GetPortBackPixPat(port, state->backPixPat);
  GetPenState(&state->pen);
  state->textMode = port ? GetPortTextMode(port) : short(srcOr);
}

void SetColorAndPenState(TColorPenState* state, bool dispose) {
  SetPenState(&state->pen);
  RGBForeColor(&state->foreColor);
  RGBBackColor(&state->backColor);
  if (state->penPixPat) PenPixPat(state->penPixPat);
  if (state->backPixPat) BackPixPat(state->backPixPat);
  TextMode(state->textMode);
  if (dispose) DisposeColorAndPenState(state);
}

void DisposeColorAndPenState(TColorPenState* state) {
  if (state->penPixPat) DisposePixPat(state->penPixPat);
  if (state->backPixPat) DisposePixPat(state->backPixPat);
  // With the handles cleared, a second dispose does nothing and a later restore skips the
  // patterns.
  state->penPixPat = nullptr;
  state->backPixPat = nullptr;
}

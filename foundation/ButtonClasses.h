// Registers the button, pop-up, scroller, splitter and well classes with the layout builder
// under their class ids.
#pragma once

void RegisterButtonClasses();

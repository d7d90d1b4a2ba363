// Registers the layout classes of the label document's panes (the document pane and the page
// view); part of RegisterAllClasses (app/AllClasses.h).
#pragma once

void RegisterDocumentClasses();

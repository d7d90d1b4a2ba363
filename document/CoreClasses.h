// The registrar of the layout classes of core (frames/, text/, document/, tools/): the curve,
// spelling and pre-print dialogs, the document window and its page view, rulers and bottom bar,
// the sheet previews and print view, and the palettes; the CORE_CLASS rows of
// resources/LayoutClassTable.def. Part of RegisterAllClasses (app/AllClasses.h).
#pragma once

void RegisterCoreClasses();

#include "app/CDataBrowser.h"

#include "framework/LayoutStream.h"

CDataBrowser::CDataBrowser(LayoutStream& stream)
    : DataBrowser(stream), valueMessage_(stream.ReadU32()) {}

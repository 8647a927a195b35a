/*
 * Answers a plug-in's M3dView calls through currentLocatorView: they report success only while it
 * is set, and setDrawColor passes the colour on to its callback.
 */
#include "viewport/LocatorView.h"

#include "graph/Status.h"

#include <maya/M3dView.h>

namespace host {

const LocatorView* currentLocatorView = nullptr;

} // namespace host

namespace {

bool isDrawing()
{
    return host::currentLocatorView != nullptr;
}

} // namespace

M3dView M3dView::active3dView(MStatus* status)
{
    host::report(status, isDrawing());
    return {};
}

MStatus M3dView::beginGL()
{
    return host::statusOf(isDrawing());
}

MStatus M3dView::endGL()
{
    return host::statusOf(isDrawing());
}

MStatus M3dView::setDrawColor(const MColor& color)
{
    // The callback starts out null, so it must be filled in before currentLocatorView is set.
    if (isDrawing())
        host::currentLocatorView->setDrawColor(color);
    return host::statusOf(isDrawing());
}

/*
 * Fetches the plug-in value that a plug carries, null when there is none, and reports a mismatched
 * copy.
 */
#include "exchange/ExchangeData.h"

#include <maya/MFnPluginData.h>

#include <iostream>

MPxData* TransientData::heldBy(const MPlug& plug)
{
    MObject value;
    if (!plug.getValue(value) || value.isNull())
        return nullptr;
    return MFnPluginData(value).data();
}

void TransientData::reportWrongFormat()
{
    std::cerr << "wrong data format!" << std::endl;
}

/*
 * Makes and reads a list of components held as data: create starts one, add extends it, and length
 * bounds the index.
 */
#pragma once

#include <maya/MFnData.h>

class MFnComponentListData : public MFnData {
public:
    MFnComponentListData() = default;
    MFnComponentListData(const MObject& object, MStatus* status = nullptr);

    MFn::Type type() const override { return MFn::kComponentListData; }

    MObject create(MStatus* status = nullptr);
    MStatus add(MObject& component);
    unsigned int length(MStatus* status = nullptr) const;
    MObject operator[](unsigned int index) const;
};

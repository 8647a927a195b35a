#pragma once

#include <maya/MFnComponent.h>

class MIntArray;

/// A set of a mesh's faces, edges or vertices, in the order of adding. An element added twice is there once.
class MFnSingleIndexedComponent : public MFnComponent {
public:
    MFnSingleIndexedComponent() = default;
    MFnSingleIndexedComponent(const MObject& object, MStatus* status = nullptr);

    MFn::Type type() const override { return MFn::kSingleIndexedComponent; }

    MObject create(MFn::Type componentType, MStatus* status = nullptr);
    MStatus addElement(int element);
    MStatus addElements(MIntArray& elements);
    int element(int index, MStatus* status = nullptr) const;
    MStatus getElements(MIntArray& elements) const;
};

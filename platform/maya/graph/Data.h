#pragma once

#include "graph/Object.h"

#include <maya/MDoubleArray.h>
#include <maya/MFnData.h>
#include <maya/MIntArray.h>
#include <maya/MMatrix.h>
#include <maya/MString.h>
#include <maya/MTypeId.h>
#include <maya/MVectorArray.h>

#include <map>
#include <string>
#include <utility>

namespace host {

/// What a typed attribute holds. Plugs and connections share it and never copy it.
class Data : public Object {
public:
    virtual MFnData::Type dataType() const = 0;
    /// Only for plug-in data.
    virtual MTypeId typeId() const { return {}; }
    bool hasFn(MFn::Type type) const override { return type == MFn::kData || Object::hasFn(type); }

    /// Takes geometry's local points to world space; the identity for all other data.
    virtual const MMatrix& geometryMatrix() const;
};

/// Data that is nothing but one value.
template <class Content, MFn::Type ApiType, MFnData::Type DataType>
class PlainData final : public Data {
public:
    PlainData() = default;
    explicit PlainData(const Content& initial) { content = initial; }

    MFn::Type apiType() const override { return ApiType; }
    MFnData::Type dataType() const override { return DataType; }

    Content content;
};

using StringData = PlainData<MString, MFn::kStringData, MFnData::kString>;
using MatrixData = PlainData<MMatrix, MFn::kMatrixData, MFnData::kMatrix>;
using IntArrayData = PlainData<MIntArray, MFn::kIntArrayData, MFnData::kIntArray>;
using DoubleArrayData = PlainData<MDoubleArray, MFn::kDoubleArrayData, MFnData::kDoubleArray>;
using VectorArrayData = PlainData<MVectorArray, MFn::kVectorArrayData, MFnData::kVectorArray>;

/// New array data that holds these elements.
template <class ArrayData, class Items>
Ref<ArrayData> arrayDataHolding(Items items)
{
    const Ref<ArrayData> data = makeRef<ArrayData>();
    itemsOf(data->content) = std::move(items);
    return data;
}

/// Named per-particle arrays, as an emitter hands them over.
class ArrayAttrsData final : public Data {
public:
    MFn::Type apiType() const override { return MFn::kDynArrayAttrsData; }
    MFnData::Type dataType() const override { return MFnData::kDynArrayAttrs; }

    std::map<std::string, MVectorArray, std::less<>> vectors;
    std::map<std::string, MDoubleArray, std::less<>> doubles;
};

} // namespace host

#pragma once

#include <maya/MFnDependencyNode.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MTime.h>

class MAnimCurveChange;
class MPlug;

/// Keys and values of an animation curve node. Angles are in radians and distances in centimetres.
class MFnAnimCurve : public MFnDependencyNode {
public:
    /// The letters name input and output: Time, Unitless, Angular, Linear.
    enum AnimCurveType {
        kAnimCurveTA,
        kAnimCurveTL,
        kAnimCurveTT,
        kAnimCurveTU,
        kAnimCurveUA,
        kAnimCurveUL,
        kAnimCurveUT,
        kAnimCurveUU,
        kAnimCurveUnknown
    };

    /// The global default is `kTangentClamped`.
    enum TangentType {
        kTangentGlobal = 0,
        kTangentLinear = 2,
        kTangentFlat = 3,
        kTangentSmooth = 4,
        kTangentStep = 5,
        kTangentClamped = 8
    };

    MFnAnimCurve();
    MFnAnimCurve(MObject& object, MStatus* status = nullptr);
    /// Binds to the curve that drives the plug, and fails if none does.
    MFnAnimCurve(const MPlug& plug, MStatus* status = nullptr);

    MFn::Type type() const override;

    AnimCurveType animCurveType(MStatus* status = nullptr) const;
    unsigned int numKeys(MStatus* status = nullptr) const;

    /// A key at the same input is replaced. Returns the key's index.
    unsigned int addKey(const MTime& time, double value, TangentType tangentIn = kTangentGlobal,
                        TangentType tangentOut = kTangentGlobal, MAnimCurveChange* change = nullptr,
                        MStatus* status = nullptr);
    unsigned int addKey(double unitlessInput, double value, TangentType tangentIn = kTangentGlobal,
                        TangentType tangentOut = kTangentGlobal, MAnimCurveChange* change = nullptr,
                        MStatus* status = nullptr);
    MStatus addKeyframe(const MTime& time, double value, MAnimCurveChange* change = nullptr);
    MStatus addKeyframe(const MTime& time, double value, TangentType tangentIn, TangentType tangentOut,
                        MAnimCurveChange* change = nullptr);

    double evaluate(const MTime& time, MStatus* status = nullptr);
    MStatus evaluate(const MTime& time, double& value);
    MStatus evaluate(const double& unitlessInput, double& value);
};

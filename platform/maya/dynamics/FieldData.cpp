/*
 * Gives read access to the arrays inside a value without copying them.
 */
#include "dynamics/FieldData.h"

namespace host {

const std::vector<MVector>& vectorsIn(const Value& value)
{
    // A static empty array lets the function return a reference when there is no data.
    static const std::vector<MVector> none;
    const VectorArrayData* data = value.as<VectorArrayData>();
    return data ? itemsOf(data->content) : none;
}

const std::vector<double>& numbersIn(const Value& value)
{
    static const std::vector<double> none;
    const DoubleArrayData* data = value.as<DoubleArrayData>();
    return data ? itemsOf(data->content) : none;
}

} // namespace host

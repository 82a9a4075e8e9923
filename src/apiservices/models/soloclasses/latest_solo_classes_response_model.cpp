/*
 * Converts the latest-solo-classes reply by handing both directions to the shared data-list
 * templates; its entries are the same record as in the full solo class list.
 */
#include "apiservices/models/soloclasses/latest_solo_classes_response_model.h"

#include "apiservices/models/data_list.h"

namespace ulvo {

LatestSoloClassesResponseModel LatestSoloClassesResponseModel::fromJson(const json::Value& json)
{
    return json::readDataList<LatestSoloClassesResponseModel>(json,
                                                              "LatestSoloClassesResponseModel");
}

json::Json LatestSoloClassesResponseModel::toJson() const
{
    return json::writeDataList(*this);
}

} // namespace ulvo

/*
 * Hands the component's start over to the shared ConsentUtil's onCreate.
 */
#include "services/UmpTool.h"

#include "services/ConsentUtil.h"

namespace Nimbrel {

void UmpTool::Start() {
    ConsentUtil::Instance().onCreate();
}

}  // namespace Nimbrel

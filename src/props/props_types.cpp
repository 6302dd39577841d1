/*
 * Hands the catalog one type per call, each as a template argument, so a type added to the list
 * also needs its header included above.
 */
#include "props/props_types.h"

#include "platform/core/reflection.h"
#include "platform/core/type_builder.h"
#include "props/arrow_controller.h"
#include "props/camera_drift.h"
#include "props/camera_move2.h"
#include "props/gate.h"
#include "props/ignore_colloision.h"
#include "props/playhorn.h"
#include "props/rotate.h"
#include "props/ss_tools.h"
#include "props/tyrerotate.h"
#include "props/ui_slide_in.h"

namespace fd::game {

void RegisterPropsTypes(TypeCatalog& catalog) {
    catalog.Register<Gate>();
    catalog.Register<IgnoreColloision>();
    catalog.Register<Rotate>();
    catalog.Register<tyrerotate>();
    catalog.Register<playhorn>();
    catalog.Register<CameraMove2>();
    catalog.Register<CameraDrift>();
    catalog.Register<ArrowController>();
    catalog.Register<ToastTimer>();
    // SSTools is no Behaviour and has only static methods, hence RegisterClass; ToastTimer, the
    // behaviour behind its toasts, registers like the rest.
    catalog.RegisterClass<SSTools>();
    catalog.Register<UI_SlideIn>();
}

}  // namespace fd::game

#pragma once

#include "platform/render/mesh.h"
#include "platform/render/model_names.h"

namespace fd {

/// The fixed mesh of `model` in its unit box (not for None or figures).
Mesh BuildModel(Model model);

/// True when a model casts a blob shadow on the ground (trees, cars, figures).
bool CastsBlobShadow(Model model);

}  // namespace fd

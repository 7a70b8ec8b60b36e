#include "catalogues/score_types_manager.h"

#include "platform/assets/catalogue_definitions.h"

template class platform::Catalogue<ScoreTypesManager>;

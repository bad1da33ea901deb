#pragma once

// Everything the application logic uses of the bridge, in one include.
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/definitions.h"
#include "qml_bridge/logic/q_abstract_item_model.h"
#include "qml_bridge/logic/q_abstract_list_model.h"
#include "qml_bridge/logic/q_abstract_table_model.h"
#include "qml_bridge/logic/q_meta_object.h"
#include "qml_bridge/logic/q_meta_type.h"
#include "qml_bridge/logic/q_model_index.h"
#include "qml_bridge/logic/q_object.h"
#include "qml_bridge/logic/q_variant.h"
#include "qml_bridge/logic/signal_handler.h"

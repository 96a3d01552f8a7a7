/*
 * Registers a rules screen that adds nothing to the shared RulesOverlay.
 */
#include "league/screens/person_rank_rules.h"

namespace pellor {

class LeaderBoardRules final : public RulesOverlay {};

PELLOR_COMPONENT(LeaderBoardRules);

}  // namespace pellor

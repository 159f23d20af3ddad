// Stand-ins for the information views until they land; the menu keeps
// them disabled while no package is loaded.
#include "shell/messages.h"
#include "views/views.h"

namespace {

void NotYet() { ShowNote("This view is not available yet"); }

}  // namespace

void ViewProduct() { NotYet(); }
void ViewPlatform() { NotYet(); }
void ViewPricesBenefits() { NotYet(); }
void ViewOrdering() { NotYet(); }
void SelectDistributor() { NotYet(); }
void ViewSupport() { NotYet(); }

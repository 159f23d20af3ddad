#pragma once
// The pages of the views and the texts of their fields, as the screens
// show them; mvinfo prints the same texts without a screen.

#include "views/info_form.h"

struct ViewForm {
    InfoPage page;
    FieldTextFn text;
};

ViewForm PlatformForm();
ViewForm PricesBenefitsForm();
ViewForm OrderingForm();
ViewForm SupportForm();
// Distributor n (from 1); the loaded package's extension list must be set.
ViewForm DistributorForm(int distributor);

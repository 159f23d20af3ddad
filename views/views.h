#pragma once
// The information views, one per View menu item; each runs modally.

void ViewProduct();         // 10
void ViewPlatform();        // 11
void ViewPricesBenefits();  // 12
void ViewOrdering();        // 13
void SelectDistributor();   // 14
void ViewSupport();         // 15

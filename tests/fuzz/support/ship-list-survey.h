#pragma once

/// Asks the loaded ship list all that the screens show of it: names, costs, who builds a hull and what it can do.
void surveyShipList();

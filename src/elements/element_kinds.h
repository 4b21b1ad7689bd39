#pragma once

// Registers every element kind the elements library defines with the
// document's kind factory; called once at start-up, before any label loads.
void RegisterElementKinds();

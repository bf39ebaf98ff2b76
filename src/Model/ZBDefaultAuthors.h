#pragma once

// On the first launch, creates three ready-made, verified authors with their
// pictures; later launches find the flag set and do nothing.
void generateDefaultAuthors();

#pragma once

#include "form.h"

// The second window: created at start-up from its layout, never shown.
class TForm2 : public Form {
public:
    TForm2();
};

extern TForm2* Form2;

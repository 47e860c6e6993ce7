#pragma once
// The main window's controls by the names the program gives them, for the
// tests of every front end to find them by.
#include "Unit1.h"

#include <map>
#include <string>

inline const Control& mainWindowControl(const TForm1& form, const std::string& name)
{
    const std::map<std::string, const Control*> controls{
        {"Image1", form.Image1}, {"Image2", form.Image2}, {"Image3", form.Image3}, {"Button1", form.Button1},
        {"Panel1", form.Panel1}, {"Panel2", form.Panel2}, {"Panel3", form.Panel3}, {"Edit1", form.Edit1},
        {"Edit2", form.Edit2},   {"Edit3", form.Edit3},   {"Edit4", form.Edit4},   {"Edit5", form.Edit5},
        {"Edit6", form.Edit6},   {"Edit7", form.Edit7},   {"Edit8", form.Edit8},   {"Edit9", form.Edit9}};
    return *controls.at(name);
}

#pragma once
// The rule every published property's setter follows: compare, store, and
// react only to a change, so setting the value a widget already has costs
// nothing and repaints nothing.

#include <QWidget>

// Stores value in field; true when that changed the field.
template <typename T>
bool StoreChange(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

// Stores value in field and repaints widget when that changed the field;
// true when it did.
template <typename T>
bool StoreAndRepaint(QWidget *widget, T &field, const T &value)
{
    if (!StoreChange(field, value))
        return false;
    widget->update();
    return true;
}

#pragma once
// Per-entity properties of the host model: named values kept under an entity id (a member, joint,
// room, floor id or load). Type 3 is an int, 5 a double, 8 a text, 27 an array of doubles. Names
// compare without regard to case. What the module writes is saved when the project is closed (or by
// kvqhost::SavePropertyChanges), atomically, beside the model document.
#include <string>

// 1 when the entity has the property: its type, and its value as int and as double (the first
// element of an array); count receives the number of values. 0 and type 0 when it has none. The
// int of a number beyond the int range is the nearest end of the range.
int kvqGetLayerProperty(int id, const wchar_t* name, int* type, int* intValue, double* doubleValue, int* count);
// 1 when found: the type and up to capacity values; count receives how many were written.
int kvqGetLayerPropertyEx(int id, const wchar_t* name, int* type, int* count, double* values, int capacity);

// 1 when found: the type, and the text when the property is a text (type 8); a property of
// numbers gives an empty text.
int kvqGetLayerPropertyText(int id, const wchar_t* name, int* type, std::wstring& text);

// Create or replace a property exactly (flag as the host takes it; not used).
void kvqAddLayerPropertyInt(int id, const wchar_t* name, int value, int flag = 1);
void kvqAddLayerPropertydouble(int id, const wchar_t* name, double value, int flag = 1);
void kvqAddLayerPropertyArray(int id, const wchar_t* name, const double* values, int count, int flag = 1);
// Removes a property; a missing one is no fault.
void kvqDelLayerProperty(int id, const wchar_t* name);

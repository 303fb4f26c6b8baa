// The rectangles of the SAP2000 dialog's template. The left part holds the model choices, the
// buttons and the explanation; group 1175 on the right the calculation parameters.
#include "export/sap2000/SapDialogLayout.h"

namespace kvq::sap2000 {

namespace {

// A row of the left part: a control of the given width at a row (30 pixels a row).
CRect Row(int row, int left = 20, int width = 120) {
  return CRect(left, 10 + 30 * row, left + width, 10 + 30 * row + 24);
}
// A row of group 1175.
CRect Right(int row, int left = 320, int width = 130) { return Row(row, left, width); }

const ControlPlace kLayout[] = {
    {1089, Row(0)},          {1077, Row(1)},           {1078, Row(2)},
    {1021, Row(3)},          {1022, Row(4)},           {1125, Row(5)},
    {1126, Row(6)},          {1144, Row(7)},           {1142, Row(8)},
    {1143, Row(9)},          {1145, Row(10)},          {1034, Row(0, 150)},
    {1176, Row(1, 150)},     {1177, Row(2, 150)},      {1178, Row(3, 150)},
    {1108, Row(4, 150)},     {1106, Row(5, 150)},      {1179, Row(6, 150)},
    {1033, Row(7, 150)},     {1189, Row(8, 150)},      {1112, Row(9, 150, 20)},
    {1139, Row(9, 175, 95)}, {1119, Row(10, 150)},     {1097, CRect(280, 10, 300, 330)},
    {1107, CRect(20, 350, 300, 460)},                  {1191, CRect(20, 470, 300, 494)},
    {1, CRect(390, 540, 470, 570)},                    {2, CRect(490, 540, 570, 570)},
    {1175, CRect(310, 0, 605, 530)},
    {1029, Right(0)},        {1030, Right(1)},         {1180, Right(2, 320, 270)},
    {1031, Right(3)},        {1181, Right(4)},         {1184, Right(4, 460)},
    {1182, Right(5)},        {1185, Right(5, 460)},    {1183, Right(6)},
    {1186, Right(6, 460)},   {1032, Right(7)},         {1129, Right(8)},
    {1140, Right(9)},        {1187, Right(10)},        {1188, Right(11)},
    {1115, Right(12)},       {1211, Right(14, 320, 270)}, {1212, Right(15)},
    {1114, Right(15, 460)},  {1210, Right(16, 320, 270)},
};

}  // namespace

std::span<const ControlPlace> SapDialogLayout() { return kLayout; }

}  // namespace kvq::sap2000

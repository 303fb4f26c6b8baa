#pragma once
// Hand-made .mgt texts for the reader's tests, written as UTF-8 with "\n" line ends and turned into
// the file's bytes (code page 936, CR LF) by MgtBytes.
#include "ExportTextFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace kvqtest::mgt {

// A small staged frame in the writer's line forms, clean: two beams of 3 m and two columns, a floor
// plate of 6 m × 4 m, a triangular wall plate and a wall; node 4 stands only in a group list.
inline constexpr std::string_view kCleanFrameMgt = R"(;---------------------------------------------------------------------------
;  midas Gen Text(MGT) File.
;  by: kvqVorn
;---------------------------------------------------------------------------
*VERSION
8.0.0
*UNIT    ; Unit System
; FORCE, LENGTH, HEAT, TEMPER
KN   , M, KJ, C

*STRUCTYPE    ; Structure Type
; iSTYP, iMASS, iSMAS, bMASSOFFSET, bSELFWEIGHT, GRAV, TEMPER, bALIGNBEAM, bALIGNSLAB
     0, 1, 2, NO, NO, 10, 0, YES, YES

*NODE    ; Nodes
        ; iNO, X, Y, Z
      1, 0.000, 0.000, 0.000
      2, 6.000, 0.000, 0.000
      3, 0.000, 0.000, 3.000
      4, 3.000, 4.000, 3.000
      5, 6.000, 0.000, 3.000
      6, 3.000, 0.000, 3.000
      7, 0.000, 4.000, 3.000
      8, 6.000, 4.000, 3.000
      9, 0.000, 4.000, 0.000

*ELEMENT    ; Elements
      1, BEAM, 1, 1, 3, 6, 0
      2, BEAM, 1, 1, 6, 5, 0
      3, BEAM, 1, 2, 1, 3, 90
      4, BEAM, 1, 3, 2, 5, 90
      5, PLATE ,2, 2, 3, 5, 8, 7, 3 
      6, PLATE ,1, 1, 1, 2, 5, 0, 4
      7, WALL ,1, 1, 9, 1, 3, 7,  2, 1

*GROUP    ; Group
; NAME, NODE_LIST, ELEM_LIST
   结构组1   , 1to2 6to8, 1to6
   结构组2   , 3to5 9, 7

*BNDR-GROUP    ; Boundary Group
; NAME
 边界组1

*LOAD-GROUP    ; Load Group
; NAME
   荷载组1
   荷载组2

*MATERIAL    ; Material
      1, CONC , C30              , 0, 0, , C, NO,0.050, 2, 3e+07, 0.20, 1e-05,   25.00     , 0
      2, CONC , C30              , 0, 0, , C, NO,0.050, 2, 3e+07, 0.20, 1e-05,   0.00     , 0
      3, SRC  , C30+Q345               , 0, 0, , C, NO,0.050, 2, 2.06e+08, 0.30, 1.2e-05,   78.50     , 0,\
                                       2, 3e+07, 0.20, 1e-05,   25.00     , 0

*SECTION    ; Section
     1, DBUSER    , 300X600                , CC, 0, 0, 0, 0, 0, 0, YES, SB , 2, 0.300, 0.600, 0.000, 0.000, 0.000, 0.000, 0.000, 0.000, 0.000, 0.000
    2, SRC       , 型钢混凝土1               , CC, 0, 0, 0, 0, 0, 0, YES, SRC-SB, 0.00000, 0.0000, 1.0, 1.0, 1.0
           0.500, 0.500, 0, 0.300, 0.200, 0.010, 0.015, 0.000, 0.000, 0.000, 0.000

*SECT-GENERAL    ; General Section
SECT=   3, VALUE     , 异形1                , CC, 0, 0, 0, 0, 0, 0, YES, GEN, YES, YES
      0.5, 0.01, 0.01, 0.01, 0.01, 0.01
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0
      0, 0, 0, 0, 0, 0, 0, 0

*SECT-SCALE    ; Section Stiffness Scale Factor
    1, 1, 1, 1, 1, 1.20, 1, 1, , 1

*THICKNESS    ; Thickness
      1, VALUE, YES, 0.200, 0
      2, VALUE, YES, 0.120, 0

*CONSTRAINT    ; Supports
      1, 111111, 边界组1
      2, 110001, 边界组1

*NL-PROP    ; General Link Property
      TPC1, FORCE, SPG,  0, NO, 0,  阻尼器, 0.5, 0.5,
         YES, 1000, 0, NO
         NO, 0, 0, NO
         NO, 0, 0, NO
         YES, 10, 0.2, YES, 0, 5, 0.3, 0, 2, 1
         NO, 0, 0, NO
         NO, 0, 0, NO

*NL-LINK  ; General Link
     20,     7,     8, TPC1, , 0,     0, 

*SPRING    ; Point Spring Supports
      9, LINEAR, 0.0, 0.0, 1000.0, 0.0, 0.0, 0.0,

*ELASTICLINK
      21, 6, 8, GEN, 0, 100.0, 100.0, 100.0, 0.0, 0.0, 0.0, YES, 0.5, 0.5,

*NODALMASS    ; Nodal Masses
      6, 1.000,1.000,0.000,0.000,0.000,0.000

*RIGIDLINK    ; Rigid Link
; M-NODE, DOF, S-NODE LIST, GROUP
      3, 110001 , 5to8,
      6, 001110 ,8,

*OFFSET    ; Beam End Offsets
      1, GLOBAL, 0.100, 0.000, 0.000, 0.000,0.000,0.000

*FRAME-RLS    ; Beam End Release
    2,  NO, 000000, 0, 0, 0, 0, 0, 0
                  000011, 0, 0, 0, 0, 0, 0

*STLDCASE    ; Static Load Cases
      CSDead, D,
      LIVE , L ,

*STORY    ; Story
   LEVEL1    , 3.000, NO , 0, 0, 0, 0, 0, 0, 0, 0, 1, 1

*LOADTOMASS, XY, YES, YES, YES, YES, 10
CSDead, 1, LIVE, 0.5

*USE-STLD, CSDead

*CONLOAD    ; Nodal Loads
      6,0.000,0.000,-5.000,0.000,0.000,0.000, 荷载组1

*BEAMLOAD    ; Element Beam Loads
      1, BEAM   , UNILOAD, GZ, NO , NO, aDir[1], , , , 0.000000, -10.000000, 1.000000, -10.000000, 0.000000, 0.000000, 0.000000, 0.000000, 荷载组1

*SELFWEIGHT, 0, 0, -1,荷载组1

*SPDISP    ; Specified Displacement of Supports
; NODE_LIST, FLAG, Dx, Dy, Dz, Rx, Ry, Rz, GROUP
   2,  111111, 0.000, 0.000, -0.010, 0.000, 0.000, 0.000,

*PRESSURE    ; Pressure Loads
     5, PRES , PLATE, FACE, GZ, 0, 0, 0, YES, -2.000, 0, 0, 0, 0,荷载组2

*USE-STLD, LIVE

*PRESSURE    ; Pressure Loads
      6, PRES , PLATE, EDGE, 1, GZ, 0, 0, 0, -1.000, 0, 0, 

*SFUNCTION    ; Spectrum Function
; FUNC=NAME, iTYPE, iMETHOD, SCALE/MAX, GRAV, DRATIO, DESC  ; line 1
FUNC=China(GB50011-10), 1, 0, 1, 9.806, 0.050, "Ch2010:分组=1, 烈度=7(0.10g), 场地=II, 多遇地震, Tg=0.35s, 阻尼=0.050"
CH2010, 0, 0.10g, II, FREQUENT, 0.35, 0.050
          0.000000,0.0360000000000,0.060000,0.0624000000000
          0.100000,0.0800000000000

*SPLDCASE    ; Spectrum Load Cases

      NAME=EX, XY, 0, 1, 1.00, YES, NO, LOG,
      CQC,NO,0,No,NO,0
      China(GB50011-10)
      YES, 3

      NAME=ECCX, XY, 0, 1, 1.00, YES, YES, LOG,
      CQC,NO,0,No,NO,0
      China(GB50011-10)
      YES, 3

      0, YES, 5
      LEVEL1, 0.3

*EIGEN-CTRL    ; Eigenvalue Analysis Control
   LANCZOS, 3, 20, 1, 1e-010, NO, 0, 0, NO

*STAGE    ; Define Construction Stage
  NAME=s1, 0, YES, NO
  AELEM=结构组1, 0
  ABNDR=边界组1, ORIGINAL
  ALOAD=荷载组1, FIRST
  NAME=s2, 0, YES, NO
  AELEM=结构组2, 0
  ALOAD=荷载组2, FIRST

*STAGE-COLOR    ; Diagram Color for Construction Stage
; STAGENAME, iR(COLOR), iG(COLOR), iB(COLOR)
   s1, 128, 192, 0
   s2, 163, 255, 160
)";

// Two 3 m beams with a GZ load of -10 kN/m and a nodal FZ of -5 kN on their shared node: -65 kN under
// DEAD, clean.
inline constexpr std::string_view kSixtyFiveUnderDeadMgt = R"(*NODE    ; Nodes
      1, 0.000, 0.000, 3.000
      2, 3.000, 0.000, 3.000
      3, 6.000, 0.000, 3.000
*ELEMENT    ; Elements
      1, BEAM, 1, 1, 1, 2, 0
      2, BEAM, 1, 1, 2, 3, 0
*MATERIAL    ; Material
      1, CONC , C30              , 0, 0, , C, NO, 2, 3e+07, 0.20, 1e-05,   25.00     , 0
*SECTION    ; Section
     1, DBUSER    , 300X600                , CC, 0, 0, 0, 0, 0, 0, YES, SB , 2, 0.300, 0.600, 0.000, 0.000, 0.000, 0.000, 0.000, 0.000, 0.000, 0.000
*STLDCASE    ; Static Load Cases
      DEAD , D , 
*USE-STLD, DEAD
*CONLOAD    ; Nodal Loads
      2,0.000,0.000,-5.000,0.000,0.000,0.000,
*BEAMLOAD    ; Element Beam Loads
      1to2, BEAM   , UNILOAD, GZ, NO , NO, aDir[1], , , , 0.000000, -10.000000, 1.000000, -10.000000, 0.000000, 0.000000, 0.000000, 0.000000, 
*SELFWEIGHT, 0, 0, -1,
)";

}  // namespace kvqtest::mgt

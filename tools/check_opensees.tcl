# Checks an OpenSees script written by the `opensees` command without OpenSees: the commands the
# script uses are replaced by stand-ins that check their arguments and references, the script is
# run, and the load patterns are summed.
#
#   tclsh check_opensees.tcl [-model FILE] SCRIPT
#
# With -model, the linear model the script builds (its nodes, elements, fixities, imposed
# displacements, rigid diaphragms and equal degrees of freedom) is also written to FILE, one command
# a line, for check_opensees_stiffness.py, which assembles and factorises its stiffness.
# Runs in the current folder, as the interpreter would: the script makes the folder Data there and
# writes period.txt. Prints one line a load pattern, "pattern TAG Fx Fy Fz Mx My Mz" (the sums of
# its load lines), then one line a problem, "error: ...", and ends with "OK" or "FAILED". Exit status
# 0 when no problem was found, 1 when one was, 2 on a usage error.
#
# What is checked, against the OpenSees command manual:
# - arity: node 4 values, mass, fix and load 7, geomTransf Linear 5, element elasticBeamColumn 11,
#   rigidDiaphragm 3 and at least one slave, equalDOF 3 or more, pattern Plain TAG Linear BODY,
#   eigen 1;
# - tags: nodes, transformations, elements and patterns unique; every node and transformation used
#   defined before; a load only inside a pattern;
# - values: numbers where numbers go, A, E, G, J, Iy and Iz positive, vecxz not zero and not along
#   its element, masses not negative, fixity flags 0 or 1;
# - constraints: a rigid diaphragm perpendicular to Z with its slaves in its master's plane, no
#   slave its own master, in two diaphragms or itself a master; no degree of freedom fixed twice; an
#   imposed displacement (sp, inside a pattern) only where no fix holds the degree of freedom;
# - a stiffness that is not singular node by node: every node is in an element or a diaphragm, or
#   held in all six degrees of freedom (by fix and sp): a node nothing holds is an error, as the
#   solver would meet a zero pivot there (and OpenSees itself would go on without a word);
# - the eigen analysis leaves two positive periods in period.txt.

namespace eval chk {
  variable errors {}
  variable nodes
  array set nodes {}
  variable transformations
  array set transformations {}
  variable elements
  array set elements {}
  variable fixed
  array set fixed {}
  variable imposed
  array set imposed {}
  variable masses
  array set masses {}
  variable masters
  array set masters {}
  variable slaves
  array set slaves {}
  variable used
  array set used {}
  variable beams
  array set beams {}
  variable equal {}
  variable patterns {}
  variable totals
  array set totals {}
  variable pattern ""

  proc fail {text} { variable errors; lappend errors $text }

  proc arity {command count arguments} {
    if {[llength $arguments] != $count} {
      fail "$command [lindex $arguments 0]: [llength $arguments] arguments, $count expected"
      return 0
    }
    return 1
  }

  proc isTag {value} { return [expr {[string is integer -strict $value] && $value > 0}] }
  proc isNumber {value} { return [string is double -strict $value] }

  proc numbers {command tag values} {
    foreach value $values {
      if {![isNumber $value]} {
        fail "$command $tag: \"$value\" is not a number"
        return 0
      }
    }
    return 1
  }

  proc knownNode {command tag node} {
    variable nodes
    if {![info exists nodes($node)]} {
      fail "$command $tag: node $node is not defined"
      return 0
    }
    return 1
  }
}

proc wipe {args} {}
proc logFile {args} {}

proc model {args} {
  if {$args ne {basic -ndm 3 -ndf 6}} { chk::fail "model $args: a 3D model with six degrees of freedom expected" }
}

proc node {args} {
  if {![chk::arity node 4 $args]} return
  lassign $args tag x y z
  if {![chk::isTag $tag]} { chk::fail "node $tag: not a positive tag"; return }
  if {[info exists chk::nodes($tag)]} { chk::fail "node $tag: defined twice"; return }
  if {![chk::numbers node $tag [list $x $y $z]]} return
  set chk::nodes($tag) [list $x $y $z]
}

proc rigidDiaphragm {args} {
  if {[llength $args] < 3} { chk::fail "rigidDiaphragm [lindex $args 1]: no slave"; return }
  set slaveList [lassign $args direction master]
  if {$direction != 3} { chk::fail "rigidDiaphragm $master: perpendicular to $direction, not 3" }
  if {![chk::knownNode rigidDiaphragm $master $master]} return
  if {[info exists chk::masters($master)]} { chk::fail "rigidDiaphragm $master: master twice" }
  set chk::masters($master) 1
  set masterZ [lindex $chk::nodes($master) 2]
  foreach slave $slaveList {
    if {![chk::knownNode rigidDiaphragm $master $slave]} continue
    if {$slave == $master} { chk::fail "rigidDiaphragm $master: the master is its own slave"; continue }
    if {[info exists chk::slaves($slave)]} {
      chk::fail "rigidDiaphragm $master: node $slave is already a slave of $chk::slaves($slave)"
      continue
    }
    set chk::slaves($slave) $master
    if {abs([lindex $chk::nodes($slave) 2] - $masterZ) > 1.0} {
      chk::fail "rigidDiaphragm $master: slave $slave is not in the master's plane"
    }
  }
}

proc equalDOF {args} {
  if {[llength $args] < 3} { chk::fail "equalDOF $args: a retained node, a constrained node and degrees of freedom expected"; return }
  set dofs [lassign $args retained constrained]
  if {![chk::knownNode equalDOF $retained $retained] || ![chk::knownNode equalDOF $retained $constrained]} return
  if {$retained == $constrained} { chk::fail "equalDOF $retained: a node tied to itself"; return }
  foreach dof $dofs {
    if {$dof ni {1 2 3 4 5 6}} { chk::fail "equalDOF $retained $constrained: degree of freedom \"$dof\" is not 1 to 6"; return }
  }
  set chk::used($retained) 1
  set chk::used($constrained) 1
  lappend chk::equal [list $retained $constrained {*}$dofs]
}

proc mass {args} {
  if {![chk::arity mass 7 $args]} return
  set values [lassign $args tag]
  if {![chk::knownNode mass $tag $tag] || ![chk::numbers mass $tag $values]} return
  if {[info exists chk::masses($tag)]} { chk::fail "mass $tag: given twice" }
  set chk::masses($tag) 1
  foreach value $values {
    if {$value < 0} { chk::fail "mass $tag: negative mass $value" }
  }
}

proc pattern {args} {
  if {![chk::arity pattern 4 $args]} return
  lassign $args kind tag series body
  if {$kind ne "Plain" || $series ne "Linear"} { chk::fail "pattern $tag: $kind $series, Plain Linear expected" }
  if {![chk::isTag $tag]} { chk::fail "pattern $tag: not a positive tag"; return }
  if {$tag in $chk::patterns} { chk::fail "pattern $tag: defined twice"; return }
  lappend chk::patterns $tag
  foreach k {0 1 2 3 4 5} { set chk::totals($tag,$k) 0.0 }
  set chk::pattern $tag
  uplevel #0 $body
  set chk::pattern ""
}

proc load {args} {
  if {![chk::arity load 7 $args]} return
  set values [lassign $args tag]
  if {$chk::pattern eq ""} { chk::fail "load $tag: outside a pattern"; return }
  if {![chk::knownNode load $tag $tag] || ![chk::numbers load $tag $values]} return
  foreach k {0 1 2 3 4 5} value $values {
    set chk::totals($chk::pattern,$k) [expr {$chk::totals($chk::pattern,$k) + $value}]
  }
}

proc fix {args} {
  if {![chk::arity fix 7 $args]} return
  set flags [lassign $args tag]
  if {![chk::knownNode fix $tag $tag]} return
  foreach dof {1 2 3 4 5 6} flag $flags {
    if {$flag ne "0" && $flag ne "1"} { chk::fail "fix $tag: flag \"$flag\" is neither 0 nor 1"; continue }
    if {!$flag} continue
    if {[info exists chk::fixed($tag,$dof)]} { chk::fail "fix $tag: degree of freedom $dof fixed twice" }
    set chk::fixed($tag,$dof) 1
  }
}

proc sp {args} {
  if {![chk::arity sp 3 $args]} return
  lassign $args tag dof value
  if {$chk::pattern eq ""} { chk::fail "sp $tag: outside a pattern"; return }
  if {![chk::knownNode sp $tag $tag] || ![chk::numbers sp $tag [list $value]]} return
  if {$dof ni {1 2 3 4 5 6}} { chk::fail "sp $tag: degree of freedom \"$dof\" is not 1 to 6"; return }
  if {[info exists chk::imposed($tag,$dof)]} { chk::fail "sp $tag: degree of freedom $dof imposed twice" }
  set chk::imposed($tag,$dof) 1
}

proc geomTransf {args} {
  if {![chk::arity geomTransf 5 $args]} return
  lassign $args kind tag x y z
  if {$kind ne "Linear"} { chk::fail "geomTransf $tag: $kind, Linear expected" }
  if {![chk::isTag $tag]} { chk::fail "geomTransf $tag: not a positive tag"; return }
  if {[info exists chk::transformations($tag)]} { chk::fail "geomTransf $tag: defined twice"; return }
  if {![chk::numbers geomTransf $tag [list $x $y $z]]} return
  if {$x == 0 && $y == 0 && $z == 0} { chk::fail "geomTransf $tag: vecxz is zero" }
  set chk::transformations($tag) [list $x $y $z]
}

proc element {args} {
  if {![chk::arity element 11 $args]} return
  lassign $args kind tag i j A E G J Iy Iz transformation
  if {$kind ne "elasticBeamColumn"} { chk::fail "element $tag: $kind, elasticBeamColumn expected" }
  if {![chk::isTag $tag]} { chk::fail "element $tag: not a positive tag"; return }
  if {[info exists chk::elements($tag)]} { chk::fail "element $tag: defined twice"; return }
  set chk::elements($tag) 1
  if {![chk::knownNode element $tag $i] || ![chk::knownNode element $tag $j]} return
  if {$i == $j} { chk::fail "element $tag: both ends on node $i"; return }
  set chk::used($i) 1
  set chk::used($j) 1
  if {![chk::numbers element $tag [list $A $E $G $J $Iy $Iz]]} return
  foreach name {A E G J Iy Iz} {
    if {[set $name] <= 0} { chk::fail "element $tag: $name [set $name] is not positive" }
  }
  if {![info exists chk::transformations($transformation)]} {
    chk::fail "element $tag: transformation $transformation is not defined"
    return
  }
  lassign $chk::nodes($i) xi yi zi
  lassign $chk::nodes($j) xj yj zj
  lassign $chk::transformations($transformation) vx vy vz
  set ax [expr {$xj - $xi}]
  set ay [expr {$yj - $yi}]
  set az [expr {$zj - $zi}]
  set length [expr {sqrt($ax * $ax + $ay * $ay + $az * $az)}]
  if {$length == 0} { chk::fail "element $tag: its nodes $i and $j coincide"; return }
  set chk::beams($tag) [list $i $j $A $E $G $J $Iy $Iz $vx $vy $vz]
  set cx [expr {$ay * $vz - $az * $vy}]
  set cy [expr {$az * $vx - $ax * $vz}]
  set cz [expr {$ax * $vy - $ay * $vx}]
  set vecxz [expr {sqrt($vx * $vx + $vy * $vy + $vz * $vz)}]
  if {sqrt($cx * $cx + $cy * $cy + $cz * $cz) <= 1e-6 * $length * $vecxz} {
    chk::fail "element $tag: vecxz of transformation $transformation lies along the element"
  }
}

proc eigen {args} {
  if {![chk::arity eigen 1 $args]} return
  set count [lindex $args 0]
  if {![chk::isTag $count]} { chk::fail "eigen: $count is no number of modes"; return }
  set values {}
  for {set k 1} {$k <= $count} {incr k} { lappend values [expr {100.0 * $k}] }
  return $values
}

proc recorder {args} {
  set at [lsearch -exact $args -node]
  set end [lsearch -exact $args -dof]
  if {[lindex $args 0] ne "Node" || $at < 0 || $end < $at + 2} {
    chk::fail "recorder: a Node recorder with nodes expected"
    return
  }
  foreach node [lrange $args [expr {$at + 1}] [expr {$end - 1}]] { chk::knownNode recorder $node $node }
}

# The script's progress lines are not shown; what it writes to its files is.
rename puts chk::puts
proc puts {args} {
  if {[llength $args] == 1} return
  chk::puts {*}$args
}

set chk::modelFile ""
if {[lindex $argv 0] eq "-model" && [llength $argv] == 3} {
  set chk::modelFile [lindex $argv 1]
  set argv [lrange $argv 2 end]
}
if {[llength $argv] != 1} {
  chk::puts stderr "usage: tclsh check_opensees.tcl \[-model FILE\] SCRIPT"
  exit 2
}
set chk::script [lindex $argv 0]
file delete period.txt
if {[catch {source $chk::script} chk::message]} { chk::fail "the script stops: $chk::message" }

# Periods.
if {[catch {open period.txt r} chk::channel]} {
  chk::fail "period.txt was not written"
} else {
  set chk::periods [split [string trim [read $chk::channel]] \n]
  close $chk::channel
  if {[llength $chk::periods] != 2} { chk::fail "period.txt holds [llength $chk::periods] lines, 2 expected" }
  foreach chk::period $chk::periods {
    set chk::period [string trim $chk::period]
    if {![string is double -strict $chk::period] || $chk::period <= 0} {
      chk::fail "period.txt: \"$chk::period\" is no positive period"
    }
  }
}

# A degree of freedom both fixed and imposed is constrained twice.
foreach chk::key [lsort [array names chk::imposed]] {
  if {[info exists chk::fixed($chk::key)]} {
    lassign [split $chk::key ,] chk::tag chk::dof
    chk::fail "sp $chk::tag: degree of freedom $chk::dof is also fixed"
  }
}

# Nodes that nothing holds: in no element or diaphragm and not held in all six.
foreach chk::tag [lsort -integer [array names chk::nodes]] {
  if {[info exists chk::used($chk::tag)] || [info exists chk::masters($chk::tag)] ||
      [info exists chk::slaves($chk::tag)]} continue
  set chk::held 1
  foreach chk::dof {1 2 3 4 5 6} {
    if {![info exists chk::fixed($chk::tag,$chk::dof)] && ![info exists chk::imposed($chk::tag,$chk::dof)]} {
      set chk::held 0
    }
  }
  if {!$chk::held} { chk::fail "node $chk::tag is in no element or diaphragm and not held in all six: a singular stiffness" }
}

# The linear model for the stiffness check, in tag order.
if {$chk::modelFile ne ""} {
  set chk::out [open $chk::modelFile w]
  foreach chk::tag [lsort -integer [array names chk::nodes]] { chk::puts $chk::out "node $chk::tag $chk::nodes($chk::tag)" }
  foreach chk::tag [lsort -integer [array names chk::beams]] { chk::puts $chk::out "element $chk::tag $chk::beams($chk::tag)" }
  foreach chk::key [lsort -dictionary [array names chk::fixed]] { chk::puts $chk::out "fix [split $chk::key ,]" }
  foreach chk::key [lsort -dictionary [array names chk::imposed]] { chk::puts $chk::out "sp [split $chk::key ,]" }
  foreach chk::master [lsort -integer [array names chk::masters]] {
    set chk::line "rigidDiaphragm $chk::master"
    foreach chk::slave [lsort -integer [array names chk::slaves]] {
      if {$chk::slaves($chk::slave) == $chk::master} { append chk::line " $chk::slave" }
    }
    chk::puts $chk::out $chk::line
  }
  foreach chk::tie $chk::equal { chk::puts $chk::out "equalDOF $chk::tie" }
  close $chk::out
}

foreach chk::tag $chk::patterns {
  set chk::line "pattern $chk::tag"
  foreach chk::k {0 1 2 3 4 5} { append chk::line [format " %.3f" $chk::totals($chk::tag,$chk::k)] }
  chk::puts $chk::line
}
foreach chk::text $chk::errors { chk::puts "error: $chk::text" }
if {[llength $chk::errors]} {
  chk::puts FAILED
  exit 1
}
chk::puts OK
exit 0

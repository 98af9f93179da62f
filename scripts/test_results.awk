# Reads what CTest printed of a pass and the JUnit file it wrote (`ctest --output-junit`: one
# <testcase> a test, its output in <system-out>), in that order, and prints, as scripts/test.sh shows
# them:
#   -v show=failures  each test that failed or did not run, with its whole output;
#   -v show=summary   how many tests passed, failed and were skipped, each failed test, and each skipped
#                     test with the reason its own skip message gives (GTEST_SKIP() << "..."), grouped:
#                     those that a parent test runs in a child process ("runs under <parent>"), and the
#                     others.
# Plain awk (Debian's mawk): no gawk extensions.

# The text of an XML attribute or element as it was before CTest escaped it.
function unescape(text) {
  gsub(/&lt;/, "<", text)
  gsub(/&gt;/, ">", text)
  gsub(/&quot;/, "\"", text)
  gsub(/&apos;/, "'", text)
  gsub(/&amp;/, "\\&", text)
  return text
}

function attribute(line, key) {
  if (!match(line, " " key "=\"[^\"]*\"")) return ""
  return unescape(substr(line, RSTART + length(key) + 3, RLENGTH - length(key) - 4))
}

# The message of GoogleTest's "<file>:<line>: Skipped" block in a test's output, on one line.
function skip_message(output, lines, n, i, message, inside) {
  n = split(output, lines, "\n")
  message = ""
  inside = 0
  for (i = 1; i <= n; i++) {
    if (inside && lines[i] ~ /^\[  SKIPPED \]/) break
    if (inside && lines[i] != "") message = message (message == "" ? "" : " ") lines[i]
    if (lines[i] ~ /: Skipped$/) inside = 1
  }
  return message
}

function finish_test(reason) {
  tests++
  if (status == "run") {
    passed++
  } else if (status == "disabled" || (status == "notrun" && skipped_by == "SKIP_REGULAR_EXPRESSION_MATCHED")) {
    reason = status == "disabled" ? "disabled" : skip_message(output)
    if (reason == "") reason = "(its skip message is empty)"
    if (reason ~ /^runs under [^ ]+$/) {
      by_parent[++parents] = name "  (parent: " substr(reason, 12) ")"
    } else {
      lacking[++lacks] = name ": " reason
    }
  } else {
    # What CTest said of it ("Failed", "Timeout", "Exception: SegFault", "Not Run"), else the JUnit file.
    reason = name in said ? said[name] : (why != "" ? why : status)
    failures[++failed] = name " (" reason ")"
    if (show == "failures") {
      printf "---- FAILED: %s (%s, after %.2f s); its output:\n", name, reason, seconds
      printf "%s", output
      if (output != "" && output !~ /\n$/) printf "\n"
      printf "---- end of %s\n", name
    }
  }
}

# CTest's own lines: "12/1798 Test  #34: <name> ....***Failed    0.05 sec".
FILENAME == ARGV[1] {
  if (sub(/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: /, "") && match($0, / \.\.\.+ *(\*\*\*)?/)) {
    reason = substr($0, RSTART + RLENGTH)
    sub(/ +[0-9.]+ sec$/, "", reason)
    said[substr($0, 1, RSTART - 1)] = reason
  }
  next
}

/^[ \t]*<testcase / {
  name = attribute($0, "name")
  status = attribute($0, "status")
  seconds = attribute($0, "time") + 0
  why = ""
  skipped_by = ""
  output = ""
  next
}
/^[ \t]*<skipped / { skipped_by = attribute($0, "message"); next }
/^[ \t]*<failure / { why = attribute($0, "message"); next }
# The output: from <system-out> to </system-out>, which the output itself cannot hold as its "<" is
# escaped.
!capturing && /^[ \t]*<system-out>/ {
  capturing = 1
  sub(/^[ \t]*<system-out>/, "")
}
capturing {
  if (index($0, "</system-out>")) {
    output = output unescape(substr($0, 1, index($0, "</system-out>") - 1))
    capturing = 0
  } else {
    output = output unescape($0) "\n"
  }
  next
}
/^[ \t]*<\/testcase>/ { finish_test() }

END {
  if (show != "summary") exit
  printf "%d of %d tests passed, %d failed, %d skipped\n", passed, tests, failed, parents + lacks
  if (failed) {
    printf "  %d failed:\n", failed
    for (i = 1; i <= failed; i++) print "    " failures[i]
  }
  if (parents) {
    printf "  %d skipped, as their parent test runs them in a child process of its own:\n", parents
    for (i = 1; i <= parents; i++) print "    " by_parent[i]
  }
  if (lacks) {
    printf "  %d skipped for what this machine lacks, as each says:\n", lacks
    for (i = 1; i <= lacks; i++) print "    " lacking[i]
  }
}

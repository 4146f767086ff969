# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by fresh-check.sh: the Debian sources for the fresh tree, taken from
# this machine's apt configuration, so the check uses whatever mirror (or
# proxy, or snapshot) the machine itself uses. Uses $SUITE.

# Copies the Debian entries of the apt sources under $1 (sources.list and
# sources.list.d/*.list in one-line form, sources.list.d/*.sources in deb822
# form) into files of the same names in folder $2, each entry as it stands.
# An entry counts when it is enabled, all its suites are $SUITE or
# $SUITE-something (updates, security) and its components include main;
# other enabled entries are named on standard error as left out. Fails when
# no entry counts.
copy_debian_sources() {
  apt_etc=$1 out=$2
  for f in "$apt_etc/sources.list" "$apt_etc"/sources.list.d/*.list "$apt_etc"/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    case $f in
      *.sources) form=deb822 ;;
      *) form=one-line ;;
    esac
    awk -v form="$form" -v suite="$SUITE" -v name="$f" "$debian_entries_awk" "$f" >"$out/${f##*/}"
    [ -s "$out/${f##*/}" ] || rm -f "$out/${f##*/}"
  done
  [ -n "$(ls -A "$out")" ] || {
    echo "no enabled Debian $SUITE source (component main) under $apt_etc; name a mirror with MIRROR=" >&2
    return 1
  }
}

# One entry at a time: a line in one-line form, a paragraph in deb822 form.
debian_entries_awk='
function ours(s) { return s == suite || index(s, suite "-") == 1 || s == suite "/updates" }
function all_ours(list,   n, i, a) {
  n = split(list, a, /[ \t]+/)
  for (i = 1; i <= n; i++) if (a[i] != "" && !ours(a[i])) return 0
  return n > 0
}
function has_main(list,   n, i, a) {
  n = split(list, a, /[ \t]+/)
  for (i = 1; i <= n; i++) if (a[i] == "main") return 1
  return 0
}
function left_out(what) { print "fresh-check: left out of " name ": " what > "/dev/stderr" }

form == "one-line" {
  if ($0 ~ /^[ \t]*(#|$)/ || ($1 != "deb" && $1 != "deb-src")) next
  line = $0
  if (line ~ /^[ \t]*deb(-src)?[ \t]+\[/) sub(/\[[^]]*\]/, "", line)  # options
  split(line, f, /[ \t]+/)
  i = (f[1] == "") ? 2 : 1
  comps = ""
  for (j = i + 3; j in f; j++) comps = comps " " f[j]
  if (ours(f[i + 2]) && has_main(comps)) print; else left_out($0)
  next
}

function field(line,   k) { k = index(line, ":"); return tolower(substr(line, 1, k - 1)) }
function value(line,   v) { v = substr(line, index(line, ":") + 1); gsub(/^[ \t]+|[ \t]+$/, "", v); return v }
function flush() {
  if (fields > 0 && tolower(enabled) != "no" && types ~ /(^|[ \t])deb(-src)?([ \t]|$)/) {
    if (all_ours(suites) && has_main(comps)) { if (kept++) print ""; printf "%s", para }
    else left_out(uris " " suites)
  }
  para = ""; fields = 0; types = suites = comps = uris = enabled = ""
}
form == "deb822" && /^[ \t]*$/ { flush(); next }
form == "deb822" {
  para = para $0 "\n"
  if ($0 ~ /^[^ \t#][^:]*:/) {
    fields++
    k = field($0)
    if (k == "types") types = value($0)
    else if (k == "suites") suites = value($0)
    else if (k == "components") comps = value($0)
    else if (k == "uris") uris = value($0)
    else if (k == "enabled") enabled = value($0)
  }
}
END { if (form == "deb822") flush() }
'

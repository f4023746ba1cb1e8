  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
#  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
!  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
/  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
/  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
b  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
/  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
v  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
b  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
h  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
#  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
B  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
h  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
b  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
F  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
g  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
w  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
h  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
c  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
g  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
c  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
h  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
w  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
h  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
.  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
#  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
c  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
p  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
/  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
.  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
h  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
[  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
S  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
E  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
C  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
O  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
N  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
D  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
S  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
_  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
P  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
E  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
R  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
_  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
T  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
A  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
R  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
G  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
E  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
T  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
]  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
[  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
T  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
A  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
R  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
G  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
E  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
T  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
.  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
.  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
.  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
]  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
#  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
S  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
c  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
m  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
m  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
/  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
/  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
c  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
p  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
/  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
<  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
g  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
>  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
/  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
y  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
:  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
w  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
h  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
h  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
#  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
g  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
b  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
-  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
/  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
c  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
p  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
/  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
<  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
g  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
>  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
/  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
.  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
A  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
c  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
h  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
,  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
h  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
g  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
,  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
k  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
p  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
h  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
#  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
v  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
h  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
p  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
b  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
-  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
/  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
g  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
/  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
.  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
-  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
p  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
p  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
c  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
$  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
(  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
m  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
$  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
0  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
)  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
/  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
.  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
.  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
c  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
c  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
p  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
/  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
p  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
.  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
h  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
q  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
_  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
_  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
m  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
g  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
c  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
g  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
b  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
c  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
g  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
-  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
-  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
1  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
4  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
-  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
v  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
c  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
=  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
$  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
{  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
1  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
:  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
-  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
5  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
}  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
h  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
|  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
|  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
C  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
C  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
=  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
c  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
g  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
C  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
X  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
X  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
=  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
c  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
g  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
+  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
+  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
q  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
_  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
b  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
b  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
-  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
-  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
D  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
C  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
M  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
A  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
K  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
E  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
_  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
B  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
U  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
I  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
L  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
D  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
_  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
T  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
Y  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
P  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
E  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
=  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
R  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
W  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
h  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
D  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
b  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
I  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
\  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
-  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
D  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
Q  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
U  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
I  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
L  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
L  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
O  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
N  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
_  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
S  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
A  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
N  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
I  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
T  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
I  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
Z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
E  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
=  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
-  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
D  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
Q  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
U  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
I  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
L  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
L  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
O  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
N  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
_  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
B  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
U  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
I  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
L  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
D  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
_  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
U  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
I  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
=  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
O  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
F  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
F  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
-  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
D  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
Q  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
U  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
I  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
L  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
L  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
O  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
N  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
_  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
B  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
U  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
I  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
L  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
D  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
_  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
B  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
E  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
N  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
C  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
H  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
=  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
O  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
F  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
F  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
g  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
=  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
(  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
$  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
@  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
)  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
[  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
$  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
{  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
#  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
g  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
[  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
@  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
]  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
}  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
-  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
q  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
0  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
]  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
;  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
h  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
c  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
/  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
/  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
*  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
_  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
.  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
c  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
p  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
p  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
;  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
g  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
+  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
=  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
(  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
$  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
(  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
b  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
m  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
$  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
c  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
.  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
c  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
p  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
p  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
)  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
)  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
;  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
m  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
k  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
-  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
p  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
b  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
-  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
/  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
g  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
g  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
$  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
{  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
g  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
[  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
@  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
]  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
}  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
;  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
m  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
=  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
$  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
{  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
g  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
%  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
_  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
}  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
w  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
k  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
=  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
b  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
-  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
/  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
c  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
p  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
/  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
$  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
m  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
m  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
k  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
-  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
p  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
$  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
w  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
k  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
=  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
/  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
/  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
c  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
p  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
/  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
$  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
m  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
[  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
-  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
$  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
]  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
|  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
|  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
=  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
c  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
h  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
=  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
=  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
$  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
g  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
$  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
{  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
c  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
}  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
A  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
S  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
A  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
N  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
_  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
O  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
P  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
T  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
I  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
O  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
N  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
S  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
=  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
c  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
_  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
k  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
=  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
1  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
b  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
-  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
/  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
/  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
/  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
$  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
g  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
\  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
-  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
m  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
x  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
_  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
_  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
m  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
=  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
$  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
c  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
-  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
m  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
=  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
1  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
0  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
-  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
_  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
m  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
_  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
m  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
b  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
=  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
4  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
0  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
9  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
6  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
-  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
m  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
x  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
_  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
=  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
1  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
0  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
4  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
8  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
5  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
7  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
6  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
\  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
-  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
p  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
_  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
_  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
=  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
1  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
-  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
c  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
_  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
p  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
x  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
=  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
b  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
-  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
z  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
/  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
g  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
/  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
$  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
m  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
-  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
\  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
$  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
w  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
k  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
$  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
2  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
>  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
&  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
1  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
|  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
g  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
p  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
-  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
E  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
'  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
^  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
(  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
:  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
:  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
m  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
b  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
_  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
_  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
x  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
c  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
_  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
|  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
:  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
:  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
p  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
k  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
_  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
_  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
m  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
b  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
|  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
=  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
=  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
[  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
0  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
-  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
9  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
]  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
+  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
=  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
=  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
|  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
S  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
U  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
M  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
M  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
A  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
R  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
Y  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
|  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
.  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
*  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
(  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
D  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
|  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
E  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
R  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
R  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
O  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
R  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
|  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
c  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
h  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
|  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
k  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
|  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
m  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
)  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
)  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
'  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
|  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
|  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
s  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
$  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
{  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
P  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
I  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
P  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
E  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
S  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
T  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
A  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
T  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
U  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
S  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
[  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
0  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
]  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
}  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
-  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
q  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
0  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
|  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
|  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
{  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
c  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
h  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
$  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
r  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
g  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
f  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
a  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
u  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
l  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
"  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
>  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
&  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
2  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
;  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
x  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
i  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
t  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
1  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
;  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
   log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
}  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
d  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
o  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
n  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi
e  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

  log="build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "build-fuzz/tests/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=1048576 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
    "$work" $seeds > "$log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$target found a fault (see $log)" >&2
    exit 1
  fi

# What the checks of the game under Wine share: the game's first frame read
# at points of its designed panels, and the windows found by name. Sourced;
# needs DISPLAY.

# The designed panels, a point inside each clear of text (x y name).
frame_points=(
    "140 100 group-1" "300 100 group-2" "460 100 group-3" "620 100 group-4"
    "225 432 rules" "620 370 answer"
)

# How long a window may take to come or go: Wine on two busy cores is slow.
window_seconds=${QUORVALE_WINDOW_SECONDS:-60}

# A shown window whose name matches the pattern, if any.
shown_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }

# The window whose name matches the pattern, once it is shown.
find_window() {
    local w deadline=$((SECONDS + window_seconds))
    while ((SECONDS < deadline)); do
        w=$(shown_window "$1")
        [[ -n $w ]] && { echo "$w"; return 0; }
        sleep 0.05
    done
    return 1
}

# Returns once no shown window's name matches the pattern.
wait_gone() {
    local deadline=$((SECONDS + window_seconds))
    while ((SECONDS < deadline)); do
        [[ -z $(shown_window "$1") ]] && return 0
        sleep 0.05
    done
    return 1
}

# "name #rrggbb" for every point of window w, from a screenshot of it.
frame_colours() {
    local w=$1 shot=$2 X Y WIDTH HEIGHT SCREEN WINDOW point x y name
    eval "$(xdotool getwindowgeometry --shell "$w")"
    import -window root "$shot"
    for point in "${frame_points[@]}"; do
        read -r x y name <<<"$point"
        printf '%s %s\n' "$name" \
            "$(convert "$shot" -crop "1x1+$((X + x))+$((Y + y))" -depth 8 txt:- |
                grep -o '#[0-9A-F]\{6\}' | head -n 1)"
    done
}

# The caption with its runs of blanks as one: the blanks between its two
# parts are measured in the title font, which differs between systems.
caption_words() { xdotool getwindowname "$1" | tr -s ' '; }

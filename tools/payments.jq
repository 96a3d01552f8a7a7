# Every payment in an analytics log, against what it pays for; prints one line for each that is wrong. Read the log's
# lines with `jq -cR 'fromjson? // empty' | jq -rs --argjson forward BOOL -f tools/payments.jq`. Each league prize is
# paid once for its term, each daily gift once for its UTC day and each chapter's reward once. With `forward` (a clock
# that never went back) a prize also comes after its term has ended (terms change on Mondays and Fridays at 15:00, from
# Friday 2023-11-10 in the zone of the log's times) and a gift on its day or after.
def seconds: sub("\\.[0-9]+"; "") | sub("\\+00:00$"; "Z") | fromdateiso8601;
def term_end: 1699628400 + ((. / 2 | floor) * 7 + . % 2 * 3) * 86400;
def utc_day: (seconds - 946684800) / 86400 | floor;
def twice(name; key; what): map(select(.name == name)) | group_by(key) | map(select(length > 1)) |
  map("\(what) \(.[0] | key) was paid \(length) times")[];
(if $forward then
   map(select(.name == "PersonRank_Reward_Claim" and (.params.Term | term_end) > (.time | seconds))) |
     map("the prize of term \(.params.Term) was paid at \(.time), before the term ended")[],
   map(select(.name == "Daily_Gift_Claim" and .params.Day > (.time | utc_day))) |
     map("the gift of day \(.params.Day) was paid at \(.time), before its day")[]
 else empty end),
twice("PersonRank_Reward_Claim"; .params.Term; "term"),
twice("Daily_Gift_Claim"; .params.Day; "the daily gift of day"),
twice("Decoration_Reward"; .params.ChapterNum; "chapter")

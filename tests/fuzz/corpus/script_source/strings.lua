local s = [[long
string]] -- comment
--[[ block ]] return s:gsub("%s", "_")

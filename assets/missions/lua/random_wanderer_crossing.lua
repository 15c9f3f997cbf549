-- Wanderer Crossing: the object from another sun, close enough to scan. It comes again until
-- all five of Dovir's questions about it are answered.
local function answered()
    for step = 0, 4 do
        if not has("dovir_transsolarobject_research_" .. step) then return false end
    end
    return true
end

return run(function()
    head("WANDERER CROSSING")
    sys("NAV", "The Wanderer crosses your course. Closest pass: eleven thousand kilometres.")
    say("A dark, long stone, tumbling end over end. It came from another sun and it is not stopping.")
    say("Matching its course for a proper scan will cost fuel.")
    say("Do you follow it?")
    local a = ask({ "Match course and scan", "Let it go" })
    if a == 1 then
        fuel(-3)
        if not research("transsolarobject") then
            say("The scan adds nothing to what Dovir's questions have already asked.")
        end
    else
        say("The Wanderer tumbles on into the dark. It will not pass this close again soon.")
    end
    finish(answered())
end)

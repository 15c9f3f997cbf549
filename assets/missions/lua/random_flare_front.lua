-- Flare Front: a star's storm overtakes the Duvi. It comes again until Dovir's two questions
-- about storms are answered.
local function answered()
    return has("dovir_coronalmassejection_research_0") and has("dovir_coronalmassejection_research_1")
end

return run(function()
    head("FLARE FRONT")
    sys("SENSORS", "The star behind you has thrown off its corona. The front arrives in six minutes.")
    say("Charged particles, a wall of them, moving at a fraction of the speed of light.")
    say("Read closely, a storm like this might show itself before it breaks.")
    say("What do you do?")
    local a = ask({ "Measure it as it passes", "Hide behind the shields" })
    if a == 1 then
        local x = best("mental")
        say(cname(x) .. " keeps the instruments open as the front hits.")
        if check(x, "mental", 8, { "Scientist", "Observant" }, {}) then
            if not research("coronalmassejection") then
                say("The readings match what the Duvi already knows about such storms.")
            end
            storm(5)
        else
            say("The instruments burn out one by one. The front does not.")
            storm(15)
        end
        if ENDED then return end
    else
        say("The Duvi turns her shields to the storm and waits.")
        shields(-10)
    end
    say("The front passes. The star behind you is quiet again.")
    finish(answered())
end)

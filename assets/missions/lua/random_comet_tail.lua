-- Comet Tail: ice for the tanks, a short detour away.
return run(function()
    head("COMET TAIL")
    sys("NAV", "Comet at forty thousand kilometres. Its tail is thick with ice.")
    say("The tail glitters in the sun like a road. A short detour, and an EVA to bring it in.")
    say("Do you go out for it?")
    local a = ask({ "Harvest ice by EVA", "Fly on" })
    if a == 1 then
        local x = best("physical")
        say(cname(x) .. " goes out on a line with a net.")
        if check(x, "physical", 7, { "Strong", "Athlete" }, {}) then
            say(cname(x) .. " comes back white with frost, dragging a full net.")
            fuel(15)
        else
            say("The line runs short and the ice drifts out of reach. " .. cname(x) .. " brings back a little.")
            fuel(6)
        end
    else
        say("The Duvi flies on. The comet's tail fades behind her.")
    end
    finish()
end)

-- Birthday in the Dark: someone's birthday, by a calendar nobody else keeps.
return run(function()
    head("BIRTHDAY IN THE DARK")
    local x = anyone()
    say("By Earth's calendar, which the Duvi still keeps, today is " .. cname(x) .. "'s birthday.")
    say(cname(x) .. " has not mentioned it to anyone.")
    say("The stores could spare a meal for a party, just.")
    say("Do you tell the crew?")
    local a = ask({ { text = "Throw a party (needs a meal's worth of food)", locked = ship:getFood() < M() },
                    "Let the day pass quietly" })
    if a == 1 then
        say("There is one candle aboard. Someone finds it.")
        local name = pname(x)
        if name == "Vozude Zavuzar" then
            say(cname(x) .. " gives a speech on every channel, in the voice that once made blackouts in the "
                .. "sky cities sound like parties.")
        elseif name == "Tobin Hale" then
            say(cname(x) .. " tells jokes until even the ship's fans seem to laugh.")
        else
            say(cname(x) .. " blows out the candle and says nothing for a while.")
        end
        food(-M())
        gift(x, "birthday_candle")
    else
        say("You wish " .. cname(x) .. " a happy birthday on a private channel. The day passes.")
    end
    finish()
end)

-- params: @RequestNum varchar(20), @Summary varchar(4000)
-- The request's result summary as the window built it (caption=value; ... Remarks: ...; ).
INSERT INTO tbLabResultSummary (RequestNum, Summary)
VALUES (@RequestNum, @Summary)
ON CONFLICT (RequestNum) DO UPDATE SET Summary = excluded.Summary;
